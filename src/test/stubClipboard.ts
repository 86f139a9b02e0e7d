// The page's clipboard for component tests (jsdom has none): `writeText` answers as given.
import { vi } from 'vitest';

export function stubClipboard(writeText: (text: string) => Promise<void>) {
  const write = vi.fn(writeText);
  Object.defineProperty(navigator, 'clipboard', { value: { writeText: write }, configurable: true });
  return write;
}
