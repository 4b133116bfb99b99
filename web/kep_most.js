// "Picture now": the frame as the program saves its picture, an 8-bit PNG of the 16-colour palette.
import { pngKeszites } from './png.js';

// The rows of the frame's colour indices, each after its filter byte 0, as the program hands them to the encoder;
// Rgba: the frame's pixels, Paletta: its 16 colours 0xRRGGBB. A pixel outside the palette is an error.
export function palettaSorok(rgba, szel, mag, paletta) {
  const index = new Map(paletta.map((szin, i) => [szin, i]));
  const sorok = new Uint8Array((szel + 1) * mag);
  for (let y = 0; y < mag; ++y) {
    for (let x = 0; x < szel; ++x) {
      const i = (y * szel + x) * 4, szin = rgba[i] << 16 | rgba[i + 1] << 8 | rgba[i + 2];
      const n = index.get(szin);
      if (n === undefined) throw new Error(`colour ${szin.toString(16)} at ${x}, ${y} is not in the palette`);
      sorok[y * (szel + 1) + 1 + x] = n;
    }
  }
  return sorok;
}

// The PNG's bytes of the frame.
export function kepMost(rgba, szel, mag, paletta) {
  const szinek = Uint8Array.from(paletta.flatMap((szin) => [szin >> 16 & 255, szin >> 8 & 255, szin & 255]));
  return pngKeszites(palettaSorok(rgba, szel, mag, paletta), szel, mag, szinek);
}
