// Every text of the page itself, in one place, in the page's language; the program's own texts come from the program.
import { T, oldalNyelv } from './oldal_nyelv.js';

// The texts in the page's language now, built again by the language switch (nyelvvaltas.js) once it has set the
// language; so a text is read from here at the moment it is shown.
export let SZOVEG;
export const szovegekEpitese = () => SZOVEG = {
  // The page's fixed parts, by their data-szoveg names.
  cim: 'Vadonles',
  uj: T('Új futás'),
  sajatHlp: T('Saját tájékoztató:'),
  sajatSum: T('Saját összefoglaló:'),
  billentyuk: T('A program billentyűi'),
  hivatkozas: T('Hivatkozás erre a futásra:'),
  bevitelCimke: T('Érték'),
  konzol: T('konzol'),
  kiserletek: T('Kísérletek'),
  futasNezet: T('Egy futás'),
  nyelvek: T('Nyelv'),
  kiserletTabla: T('A kísérlet táblázata (mint a vadonles_kiserlet programé):'),
  kiserletFajl: T('Táblázat fájlból:'),
  kiserletIndit: T('Indítás'),
  kiserletLeallit: T('Leállítás'),
  kiserletMunkasok: T('Egyszerre futó munkások:'),
  kiserletFuggetlen: T('minden futás saját magot kap'),
  kiserletVilagos: T('a grafikonok fehér háttérrel (nyomtatáshoz)'),
  kiserletLogIdo: T('logaritmikus időtengely'),
  kiserletLink: T('Hivatkozás erre a kísérletre:'),
  kiserletHaladasCimke: T('A kísérlet elkészült futásai'),
  urlapCim: T('Táblázat írása: egy bejegyzés több értéken, a többi rögzítve'),
  urlapBejegyzes: T('Változó bejegyzés:'),
  urlapTartomany: T('tól-ig, lépésközzel:'),
  urlapLista: T('vagy értékek listája (szóközzel vagy |-vel):'),
  urlapRogzitett: T('A többi bejegyzés:'),
  urlapIsmetles: T('Futások értékenként:'),
  urlapIras: T('A táblázat beírása'),
  // What the program waits for, on the line above the keys.
  teendo: {
    kezdes: T('Lapozzon a szóköz vagy bármely billentyű lenyomásával, vagy koppintson a Lapozás gombra.'),
    lapozas: T('Lapozás: bármely billentyű vagy a Lapozás gomb.'),
    parbeszed: T('Írja be az értéket a billentyűzeten vagy a mezőben, majd nyomjon Entert.'),
    lepes: T('Lépésenkénti mód: minden billentyű egy lépés. Módváltás: N, L, C, V; ütem: + és -.'),
    fut: T('Módváltás: N, L, C, V; ütem: + és -.'),
    vegallapot: T('A szimuláció végállapotba jutott: nézze meg a grafikonokat, majd tovább.'),
    vege: T('A futás véget ért. A fájlok lent; új futás: Új futás.'),
    nincs: '',
  },
  // The on-screen keys: their label, and where a key means something else in one state, there. The keys' own signs
  // stay out of the texts to translate.
  gomb: {
    ' ': T('Lapozás'), Enter: 'Enter', Backspace: '⌫ ' + T('Törlés'), N: 'N – ' + T('normál'),
    L: 'L – ' + T('lépésenkénti'), C: 'C – ' + T('csendes'), V: 'V – ' + T('vége'), '+': '+ ' + T('gyorsabb'),
    '-': '− ' + T('lassabb'),
  },
  gombAllapotban: { lepes: { ' ': T('Lépés') }, vegallapot: { Enter: T('Tovább') } },
  vaszon: (t, ra, zs) => T('A szimuláció ablaka. Idő: %1, ragadozók: %2, zsákmányok: %3', t, ra, zs),
  vaszonUres: T('A szimuláció ablaka'),
  utolsoKep: T('A futás utolsó képe'),
  futas: (sorszam, nev) => T('%1. futás (%2):', sorszam, nev),
  vege: (kod, utolso) => T('A program véget ért, kilépési kód: %1', kod) + '\n' + utolso,
  megszakadt: (ok) => T('megszakadt: %1', ok),
  nemIndult: (ok) => T('A program nem indult el: %1', ok),
  megszakitja: T('Megszakítja a mostani futást?'),
  sajatKovetkezo: (nev) => T('A saját %1 a következő futástól érvényes.', nev),
  linkElutasitva: (mezo) => T('A link %1 értéke nem fogadható el; gépelje be.', mezo),
  linkHianyzik: (mezo) => T('A link %1 értéke hiányzik; gépelje be.', mezo),
  linkUjratoltve: T('A cím egy futás linkje; a futás nem indult újra magától.'),
  linkVisszajatszas: T('A futás visszajátszása'),
  kiserletPelda: T('A ragadozók szülési valószínűsége három értéken, mindegyiken 100 futás, legfeljebb 200000 időegységig'),
  kiserletHaladas: (kesz, ossz, sebesseg, mp) => T('%1 / %2 futás kész, %3 időegység/mp, %4 mp', kesz, ossz,
    Math.round(sebesseg).toLocaleString(oldalNyelv.kod), mp.toFixed(1)),
  kiserletLeallitva: T('A kísérlet leállt; az elkészült futások sorai lent vannak, az Indítás az egész táblázatot újra futtatja.'),
  kiserletTulNagy: (futasok, bajt, korlat) => T('A táblázat %1 futásának idősora %2 MB-ig nőhet; az oldal legfeljebb %3 MB-ot tart meg. Kevesebb futás vagy kisebb MaxT kell, vagy a vadonles_kiserlet program.',
    futasok, Math.ceil(bajt / 1e6), Math.floor(korlat / 1e6)),
  kiserletMunkasHiba: (ok) => T('A kísérlet egy munkása hibával leállt: %1', ok),
  kiserletLinkHibas: T('A link táblázata nem olvasható (csonka vagy hibás link).'),
  kiserletLinkTabla: (hiba) => T('A link táblázata nem fogadható el: %1', hiba),
  kiserletGrafikon: {
    tuleles: T('A futások aránya, amelyekben mindkét faj még él, soronként'),
    ciklusok: T('Ragadozók és zsákmány az idő függvényében, soronként'),
  },
  // The same run again, and the run log thinned for spreadsheets.
  ujra: T('Ugyanez a futás újra'),
  ritkitott: T('(táblázatkezelőhöz: minden k-adik időszaksor, 10 000 sor alatt)'),
  ritkitottLepes: (k) => T('(táblázatkezelőhöz: minden %1. időszaksor)', k),
  urlapMegjegyzes: (valtozo) => T('%1 több értéken', valtozo),
};
szovegekEpitese();
