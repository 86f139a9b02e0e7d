// The reference of a Bible slide on the air, built from the item's title ("João 3") and the
// verse numbers that begin the slide's lines ("16. Porque Deus amou…"). Never fails outward: a
// surprise is logged and the title is shown.

const VERSE_START = /^\s*(\d+)\./;

function verseNumbers(slideText: string): number[] {
  const numbers: number[] = [];
  for (const line of slideText.split('\n')) {
    const match = VERSE_START.exec(line);
    if (match) numbers.push(Number(match[1]));
  }
  return numbers;
}

/** "João - 3.16" for one verse, "João - 3-16-18" for several, the title when there is none. */
export function passageReference(title: string, slideText: string): string {
  try {
    const split = title.lastIndexOf(' ');
    if (split < 0) return title;
    const numbers = verseNumbers(slideText);
    if (numbers.length === 0) return title;
    const book = title.slice(0, split);
    const chapter = title.slice(split + 1);
    if (numbers.length === 1) return `${book} - ${chapter}.${numbers[0]}`;
    return `${book} - ${chapter}-${Math.min(...numbers)}-${Math.max(...numbers)}`;
  } catch (error) {
    console.error('Erro ao gerar referência bíblica:', error);
    return title;
  }
}
