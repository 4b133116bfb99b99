// PNG files: the run's picture as an 8-bit palette PNG (the rows come filtered from the program, the browser
// compresses them), and a PNG's resolution recorded in it.
const CRC_TABLA = (() => {
  const t = new Uint32Array(256);
  for (let n = 0; n < 256; ++n) {
    let c = n;
    for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    t[n] = c >>> 0;
  }
  return t;
})();

function crc32(b) {
  let c = 0xffffffff;
  for (const x of b) c = CRC_TABLA[(c ^ x) & 255] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function resz(tipus, adat) {
  const d = new Uint8Array(12 + adat.length), n = new DataView(d.buffer);
  n.setUint32(0, adat.length);
  for (let i = 0; i < 4; ++i) d[4 + i] = tipus.charCodeAt(i);
  d.set(adat, 8);
  n.setUint32(8 + adat.length, crc32(d.subarray(4, 8 + adat.length)));
  return d;
}

export async function pngKeszites(sorok, szel, mag, paletta) {
  const folyam = new Blob([sorok]).stream().pipeThrough(new CompressionStream('deflate'));
  const tomoritett = new Uint8Array(await new Response(folyam).arrayBuffer());
  const fej = new Uint8Array(13), n = new DataView(fej.buffer);
  n.setUint32(0, szel);
  n.setUint32(4, mag);
  fej[8] = 8;  // bits per index
  fej[9] = 3;  // palette colours
  const reszek = [Uint8Array.of(137, 80, 78, 71, 13, 10, 26, 10), resz('IHDR', fej), resz('PLTE', paletta),
    resz('IDAT', tomoritett), resz('IEND', new Uint8Array(0))];
  return new Uint8Array(await new Blob(reszek).arrayBuffer());
}

// The PNG Png with its resolution, PontPerMeter pixels a metre both ways, in a pHYs chunk right after its header
// (the browser's encoder writes none).
export function felbontassal(png, pontPerMeter) {
  const adat = new Uint8Array(9), n = new DataView(adat.buffer);
  n.setUint32(0, pontPerMeter);
  n.setUint32(4, pontPerMeter);
  adat[8] = 1;  // the unit: the metre
  const fejVege = 8 + 12 + new DataView(png.buffer, png.byteOffset).getUint32(8), phys = resz('pHYs', adat);
  const ki = new Uint8Array(png.length + phys.length);
  ki.set(png.subarray(0, fejVege));
  ki.set(phys, fejVege);
  ki.set(png.subarray(fejVege), fejVege + phys.length);
  return ki;
}
