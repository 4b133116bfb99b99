// The page's address: the current run's or experiment's link shown in it, found again after a reload, the class
// kept in it; and the question before a page with work going is left.
const SAJAT_CIM = 'vadonles-futas-cime';

// The class a page was opened for (?osztaly=CODE) stays in its own addresses, the address bar's and the links
// between its views, so that a reload or the other view keeps the class's bar.
const OSZTALY = 'osztaly';
export function osztalyos(cim) {
  const kod = new URLSearchParams(location.search).get(OSZTALY);
  if (!kod) return cim;
  const u = new URL(cim, location.href);
  u.searchParams.set(OSZTALY, kod);
  return u.href;
}

// Shows Cim in the address bar; Megjegyzes: the page notes it as its own, so that a reload offers that run again
// instead of replaying it unasked.
export function cimMutatas(cim, megjegyzes = false) {
  cim = osztalyos(cim);
  try {
    history.replaceState(null, '', cim);
    if (megjegyzes) sessionStorage.setItem(SAJAT_CIM, cim);
  } catch {
    // a page opened from disk may not change its address: the link on the page stays
  }
}

// Whether the address is one this page put there.
export function sajatCim() {
  try {
    return sessionStorage.getItem(SAJAT_CIM) === location.href;
  } catch {
    return false;
  }
}

// The browser asks before the page is left while Folyik() holds.
export function elhagyasElott(folyik) {
  window.addEventListener('beforeunload', (e) => {
    if (!folyik()) return;
    e.preventDefault();
    e.returnValue = '';
  });
}
