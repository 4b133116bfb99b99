// The page's address: the current run's or experiment's link shown in it, found again after a reload; and the
// question before a page with work going is left.
const SAJAT_CIM = 'vadonles-futas-cime';

// Shows Cim in the address bar; Megjegyzes: the page notes it as its own, so that a reload offers that run again
// instead of replaying it unasked.
export function cimMutatas(cim, megjegyzes = false) {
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
