// Every text of the page itself, in one place; the program's own texts come from the program.
'use strict';
const SZOVEG = {
  // The page's fixed parts, by their data-szoveg names.
  cim: 'Vadonles',
  uj: 'Új futás',
  sajatHlp: 'Saját tájékoztató:',
  sajatSum: 'Saját összefoglaló:',
  billentyuk: 'A program billentyűi',
  hivatkozas: 'Hivatkozás erre a futásra:',
  bevitelCimke: 'Érték',
  konzol: 'konzol',
  // What the program waits for, on the line above the keys.
  teendo: {
    kezdes: 'Lapozzon a szóköz vagy bármely billentyű lenyomásával, vagy koppintson a Lapozás gombra.',
    lapozas: 'Lapozás: bármely billentyű vagy a Lapozás gomb.',
    parbeszed: 'Írja be az értéket a billentyűzeten vagy a mezőben, majd nyomjon Entert.',
    lepes: 'Lépésenkénti mód: minden billentyű egy lépés. Módváltás: N, L, C, V; ütem: + és -.',
    fut: 'Módváltás: N, L, C, V; ütem: + és -.',
    vegallapot: 'A szimuláció végállapotba jutott: nézze meg a grafikonokat, majd tovább.',
    vege: 'A futás véget ért. A fájlok lent; új futás: Új futás.',
    nincs: '',
  },
  // The on-screen keys: their label, and where a key means something else in one state, there.
  gomb: {
    ' ': 'Lapozás', Enter: 'Enter', Backspace: '⌫ Törlés', N: 'N – normál', L: 'L – lépésenkénti',
    C: 'C – csendes', V: 'V – vége', '+': '+ gyorsabb', '-': '− lassabb',
  },
  gombAllapotban: { lepes: { ' ': 'Lépés' }, vegallapot: { Enter: 'Tovább' } },
  vaszon: (t, ra, zs) => `A szimuláció ablaka. Idő: ${t}, ragadozók: ${ra}, zsákmányok: ${zs}`,
  vaszonUres: 'A szimuláció ablaka',
  utolsoKep: 'A futás utolsó képe',
  futas: (sorszam, nev) => `${sorszam}. futás (${nev}):`,
  vege: (kod, utolso) => `A program véget ért, kilépési kód: ${kod}\n${utolso}`,
  megszakadt: (ok) => 'megszakadt: ' + ok,
  nemIndult: (ok) => `A program nem indult el: ${ok}`,
  megszakitja: 'Megszakítja a mostani futást?',
  sajatKovetkezo: (nev) => `A saját ${nev} a következő futástól érvényes.`,
  linkElutasitva: (mezo) => `A link ${mezo} értéke nem fogadható el; gépelje be.`,
  linkHianyzik: (mezo) => `A link ${mezo} értéke hiányzik; gépelje be.`,
  linkUjratoltve: 'A cím egy futás linkje; a futás nem indult újra magától.',
  linkVisszajatszas: 'A futás visszajátszása',
};
