// Fits already found, by everything that decides them (the text and its typography, the box and
// the size of a layout pixel), so that a return to a slide, or the same slide on another surface
// of the page with the same box, costs no trial layouts. The least recently used fit goes first
// once the memo is full.
export class FitMemo {
  private readonly fits = new Map<string, number>();

  constructor(private readonly limit: number) {}

  get(key: string): number | undefined {
    const factor = this.fits.get(key);
    if (factor !== undefined) {
      this.fits.delete(key);
      this.fits.set(key, factor);
    }
    return factor;
  }

  set(key: string, factor: number): void {
    this.fits.delete(key);
    this.fits.set(key, factor);
    if (this.fits.size > this.limit) this.fits.delete(this.fits.keys().next().value as string);
  }

  /** Forgets every fit: text metrics changed (a web font finished loading). */
  clear(): void {
    this.fits.clear();
  }
}
