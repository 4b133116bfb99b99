// The thinned log's speed under Node: a log of N period lines (by default 14 million, about 484 MB, as five minutes of
// a quiet run of 250 x 250 write) thinned from a Blob; the wall and CPU time of the thinning alone.
// Usage: node bench/ritkitas_meres.mjs [N]
import { Blob } from 'node:buffer';
import { performance } from 'node:perf_hooks';
import process from 'node:process';

import { ritkitottNaplo } from '../web/ritkitas.js';

const n = Number(process.argv[2] ?? 14e6);
const reszek = ['Okologia - Ragadozas;\r\nKezdesi ido:;10:2:3,4\r\nN:;250;M:;250;\r\nRa0:;3000;Zs0:;30000;\r\n' +
  'RaSz:;0.500;RaH:;0.100;\r\nZsSz:;0.500;ZsH:;0.050;\r\nT;RaDb;ZsDb;RaAtl;ZsAtl;\r\n'];
for (let i = 0; i < n; i += 30000) {
  let b = '';
  for (let j = i; j < Math.min(n, i + 30000); ++j) b += `${200 * j};3120;29871;3101;30012;\r\n`;
  reszek.push(b);
}
reszek.push('Veg-ido:;10:7:3,4\r\nOssz futasi ido:;  300.00;\r\n');
const naplo = new Blob(reszek);
const t = performance.now(), cpu0 = process.cpuUsage();
const { blob, k } = await ritkitottNaplo(naplo);
const cpu = process.cpuUsage(cpu0);
const sorok = (await blob.text()).split('\r\n').length - 1;
process.stdout.write(`${(naplo.size / 1e6).toFixed(0)} MB, ${n} period lines: k = ${k}, ${sorok} lines, ` +
  `${((performance.now() - t) / 1000).toFixed(2)} s, CPU ${((cpu.user + cpu.system) / 1e6).toFixed(2)} s\n`);
