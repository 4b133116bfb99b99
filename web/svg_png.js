// A chart's SVG as a PNG for print, rasterised by the browser as the native program has its library do it.
import { felbontassal } from './png.js';

// 300 dots an inch, in the unit PNG records (dots a metre), and the CSS pixel's size in inches.
const DPI = 300, PONT_PER_METER = Math.round(DPI / 0.0254), CSS_PX_PER_INCH = 96;

// The PNG's bytes of the SVG Svg (bytes): its size in points at 300 dpi (a sheet 480 pt wide is 2000 pixels), its
// resolution recorded. The SVG is drawn as it is: what it leaves transparent stays so.
export async function svgPng(svg) {
  const gyoker = new DOMParser().parseFromString(new TextDecoder().decode(svg), 'image/svg+xml').documentElement;
  const meret = (hossz) => Math.round(hossz.baseVal.value * DPI / CSS_PX_PER_INCH);
  const szel = meret(gyoker.width), mag = meret(gyoker.height);
  const cim = URL.createObjectURL(new Blob([svg], { type: 'image/svg+xml' }));
  const kep = new Image();
  kep.src = cim;
  try {
    await kep.decode();
  } finally {
    URL.revokeObjectURL(cim);
  }
  const vaszon = document.createElement('canvas');
  vaszon.width = szel;
  vaszon.height = mag;
  vaszon.getContext('2d').drawImage(kep, 0, 0, szel, mag);
  const blob = await new Promise((kesz) => vaszon.toBlob(kesz, 'image/png'));
  return felbontassal(new Uint8Array(await blob.arrayBuffer()), PONT_PER_METER);
}
