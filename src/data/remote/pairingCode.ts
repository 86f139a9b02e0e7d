// The phone remote's pairing code: 12 characters of a 31-letter alphabet that reads aloud
// without confusion (no i, l, o, 0 or 1). Bytes of 248 and above are drawn again: 256 is not a
// multiple of 31, and taking them modulo 31 would make a–h likelier, leaving fewer than the
// 12 × log2(31) ≈ 59 bits a guesser must face.
export const CODE_ALPHABET = 'abcdefghjkmnpqrstuvwxyz23456789';
export const CODE_LENGTH = 12;
const FAIR_LIMIT = 256 - (256 % CODE_ALPHABET.length);

/** Fills the array with cryptographic randomness (crypto.getRandomValues in the program). */
export type RandomBytes = (into: Uint8Array<ArrayBuffer>) => void;

export const cryptoBytes: RandomBytes = (into) => {
  crypto.getRandomValues(into);
};

export function makePairingCode(randomBytes: RandomBytes = cryptoBytes): string {
  let code = '';
  const batch = new Uint8Array(CODE_LENGTH);
  while (code.length < CODE_LENGTH) {
    randomBytes(batch);
    for (const byte of batch) {
      if (byte >= FAIR_LIMIT || code.length === CODE_LENGTH) continue;
      code += CODE_ALPHABET[byte % CODE_ALPHABET.length];
    }
  }
  return code;
}

const CODE_PATTERN = new RegExp(`^[${CODE_ALPHABET}]{${CODE_LENGTH}}$`);

/** Whether a text read from an address could be a code at all (the phone checks before joining). */
export function isPairingCode(text: string): boolean {
  return CODE_PATTERN.test(text);
}

export const REMOTE_CHANNEL_PREFIX = 'hinova-remote-';
export const remoteChannelName = (code: string) => `${REMOTE_CHANNEL_PREFIX}${code}`;
