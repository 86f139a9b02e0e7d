import { describe, expect, it } from 'vitest';
import { CODE_ALPHABET, isPairingCode, makePairingCode } from './pairingCode';

/** Hands out the given bytes in order, then zeros. */
function scripted(bytes: number[]) {
  let next = 0;
  return (into: Uint8Array) => {
    for (let i = 0; i < into.length; i += 1) into[i] = bytes[next++] ?? 0;
  };
}

describe('makePairingCode', () => {
  it('maps each byte modulo 31 and draws again for bytes of 248 and above', () => {
    const bytes = [0, 30, 31, 247, 248, 255, 1, 2, 3, 4, 5, 6, 7, 8];
    // 248 and 255 are skipped; 247 % 31 = 30.
    expect(makePairingCode(scripted(bytes))).toBe('a9a9bcdefghj');
  });

  it('keeps drawing when a whole batch is unfair', () => {
    const code = makePairingCode(scripted([...Array(12).fill(250), ...Array(12).fill(62)]));
    expect(code).toBe('a'.repeat(12));
  });

  it('gives every letter the same chance over all byte values', () => {
    const counts = new Map<string, number>();
    for (let byte = 0; byte < 256; byte += 1) {
      const code = makePairingCode(scripted([byte, ...Array(11).fill(0)]));
      if (byte < 248) counts.set(code[0], (counts.get(code[0]) ?? 0) + 1);
    }
    expect(new Set(counts.values())).toEqual(new Set([8]));
    expect(counts.size).toBe(CODE_ALPHABET.length);
  });

  it('makes codes that the phone accepts from real randomness', () => {
    const code = makePairingCode();
    expect(isPairingCode(code)).toBe(true);
    expect(isPairingCode(code.toUpperCase())).toBe(false);
    expect(isPairingCode('abcdefghjkmi')).toBe(false);
  });
});
