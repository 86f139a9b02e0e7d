import { describe, expect, it } from 'vitest';
import {
  chooseMonitor, projectorPage, projectorWindowLabel, recordsFromBrowser, recordsFromHost, type HostMonitor, type ScreenRecord,
} from './screenRecords';

const at = (name: string, x: number): HostMonitor => ({ name, position: { x, y: 0 }, size: { width: 1280, height: 720 }, scaleFactor: 1 });
const source = (name: string | null, left: number) => ({ name, left, top: 0, width: 1920, height: 1080 });

describe('screen records from the host', () => {
  it.each<[string, (string | null)[], string[], string[]]>([
    ['names with spaces and accents', ['Monitor Sala 2', 'Projetor Átrio'], ['Monitor_Sala_2', 'Projetor__trio'], ['Monitor Sala 2', 'Projetor Átrio']],
    ['monitors without a name', [null, ''], ['native-monitor-0', 'native-monitor-1'], ['Monitor Externo 1', 'Monitor Externo 2']],
    ['two identical projectors', ['EPSON', 'EPSON', 'EPSON'], ['EPSON', 'EPSON-2', 'EPSON-3'], ['EPSON', 'EPSON', 'EPSON']],
    ['a monitor called span', ['span'], ['monitor-span'], ['span']],
  ])('%s', (_, names, ids, labels) => {
    const records = recordsFromHost(names.map((n, i) => source(n, i * 1920)), 0);
    expect(records.map((r) => r.id)).toEqual(ids);
    expect(records.map((r) => r.label)).toEqual(labels);
    expect(records.map((r) => r.isPrimary)).toEqual(names.map((_, i) => i === 0));
  });

  it('gives the window label and an encoded page address', () => {
    expect(projectorWindowLabel('Monitor_Sala_2')).toBe('projector_Monitor_Sala_2');
    expect(projectorWindowLabel('Monitor Sala 2')).toBe('projector_Monitor_Sala_2');
    expect(projectorPage('a&b=c', '/index.html')).toBe('/index.html?projector=true&outputId=a%26b%3Dc');
  });
});

describe('screen records from the browser', () => {
  it('uses the screen id, else monitor- and its index; the label, else "Monitor n"', () => {
    const records = recordsFromBrowser([{ ...source('abc', 0), label: 'Dell', isPrimary: true }, source(null, 1920)]);
    expect(records.map(({ id, label, isPrimary }) => ({ id, label, isPrimary }))).toEqual([
      { id: 'abc', label: 'Dell', isPrimary: true },
      { id: 'monitor-1', label: 'Monitor 2', isPrimary: false },
    ]);
  });
});

describe('chooseMonitor', () => {
  const record = (label: string, left: number): ScreenRecord => ({ id: label, label, left, top: 0, width: 1, height: 1, isPrimary: false });
  const twins = [at('EPSON', 0), at('EPSON', 1280), at('EPSON', 2560)];
  it.each<[string, ScreenRecord, HostMonitor[], number | null, number]>([
    ['position and name', record('EPSON', 2560), twins, 0, 2560],
    ['position when the name changed', record('Outro', 1280), twins, 0, 1280],
    ['name when the position changed', record('B', 999), [at('A', 0), at('B', 1280)], 0, 1280],
    ['the first non-primary one otherwise', record('X', 999), [at('A', 0), at('B', 1280)], 0, 1280],
    ['the first one when all else fails', record('X', 999), [at('A', 0)], 0, 0],
  ])('matches by %s', (_, rec, monitors, primary, left) => {
    expect(chooseMonitor(rec, monitors, primary).left).toBe(left);
  });

  it('falls back to 1920 × 1080 at the origin with no monitor', () => {
    expect(chooseMonitor(record('X', 5), [], null)).toEqual({ left: 0, top: 0, width: 1920, height: 1080, scaleFactor: 1 });
  });
});
