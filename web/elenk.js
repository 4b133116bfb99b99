// Bright colours for a projector: the frame's dark palette colours shown lighter, on the screen only.
// The lighter colour of each dark one of the 16, by palette index (0xRRGGBB); black, the background, and the light
// ones stay.
const VILAGOSABB = { 1: 0x5555ff, 2: 0x55ff55, 3: 0x55ffff, 4: 0xff5555, 5: 0xff55ff, 6: 0xffaa55, 7: 0xffffff, 8: 0xaaaaaa };

// A canvas pixel as a 32-bit number in memory order, R first.
const keppont = (rgb) => (0xff000000 | (rgb & 0xff) << 16 | (rgb & 0xff00) | (rgb >> 16 & 0xff)) >>> 0;

// The palette's colours take the four channel values 0, 0x55, 0xAA and 0xFF, so each pixel's top two bits per
// channel find its slot among 64.
const kulcs = (p) => (p >>> 6 & 3) | (p >>> 12 & 12) | (p >>> 18 & 48);

// The lookup of the palette Paletta (16 numbers 0xRRGGBB): for each slot the colour it holds and the one shown.
export function elenkTabla(paletta) {
  const forras = new Uint32Array(64), cel = new Uint32Array(64);
  paletta.forEach((szin, i) => {
    const p = keppont(szin), k = kulcs(p);
    forras[k] = p;
    cel[k] = keppont(VILAGOSABB[i] ?? szin);
  });
  return { forras, cel };
}

// Forras's pixels (RGBA bytes) into Cel with the lighter colours; a colour not in the palette stays as it is.
export function elenkites(tabla, forras, cel) {
  const be = new Uint32Array(forras.buffer, forras.byteOffset, forras.length >> 2);
  const ki = new Uint32Array(cel.buffer, cel.byteOffset, cel.length >> 2);
  for (let i = 0; i < be.length; ++i) {
    const p = be[i], k = kulcs(p);
    ki[i] = tabla.forras[k] === p ? tabla.cel[k] : p;
  }
}
