// Ids made of a prefix, the creation time in base 36 and four random base-36 characters: short,
// ordered by age when read, and unique enough for one operator's own objects (layouts, layers,
// wide-screen slices).

export function timeId(prefix: string, now: number, random: () => number = Math.random): string {
  const suffix = Math.floor(random() * 36 ** 4).toString(36).padStart(4, '0');
  return `${prefix}-${now.toString(36)}${suffix}`;
}
