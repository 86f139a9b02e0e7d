import { describe, expect, it } from 'vitest';
import { addressWithoutSchedule, scheduleIdInAddress } from './addressSchedule';

describe('a schedule named in the page address', () => {
  it.each([
    ['http://127.0.0.1:5173/?id=3f2a9c10-aaaa', '3f2a9c10-aaaa'],
    ['http://127.0.0.1:5173/?backend=x&schedule=abc-1', 'abc-1'],
    ['http://127.0.0.1:5173/programacao/abc-2', 'abc-2'],
    ['http://127.0.0.1:5173/file/abc-3?x=1', 'abc-3'],
    ['http://127.0.0.1:5173/', null],
    ['http://127.0.0.1:5173/outra/abc-4', null],
    ['http://127.0.0.1:5173/?id=../../etc/passwd', null],
    ['http://127.0.0.1:5173/?id=%3Cscript%3E', null],
    ['http://127.0.0.1:5173/programacao/%E0%A4%A', null],
    [`http://127.0.0.1:5173/?id=${'a'.repeat(65)}`, null],
    ['não é um endereço', null],
  ])('%s names %s', (address, id) => {
    expect(scheduleIdInAddress(address)).toBe(id);
  });

  it('cleaning drops only the naming parameters', () => {
    expect(addressWithoutSchedule('http://127.0.0.1:5173/index.html?backend=x&id=abc&schedule=d#t')).toBe('http://127.0.0.1:5173/index.html?backend=x#t');
  });
});
