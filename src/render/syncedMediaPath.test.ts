import { describe, expect, it } from 'vitest';
import { relocateSyncedMediaPath } from './syncedMediaPath';

const HERE = '/home/culto/Documentos/HinovaPro';

describe('a synced media path drawn from this computer\'s media folder', () => {
  it.each([
    ['another Windows computer', 'C:\\Users\\ana\\Documents\\HinovaPro\\midia\\videos\\culto.mp4', `${HERE}/midia/videos/culto.mp4`],
    ['another Linux computer', '/home/ana/Documents/HinovaPro/midia/imagens/cruz.png', `${HERE}/midia/imagens/cruz.png`],
    ['this computer', `${HERE}/midia/imagens/cruz.png`, `${HERE}/midia/imagens/cruz.png`],
    ['outside the media folder', '/home/ana/Documents/HinovaPro/temas/temas.json', '/home/ana/Documents/HinovaPro/temas/temas.json'],
    ['another folder named midia', '/home/ana/midia/cruz.png', '/home/ana/midia/cruz.png'],
    ['a climb out of the folder', '/x/HinovaPro/midia/../../.ssh/id_rsa', '/x/HinovaPro/midia/../../.ssh/id_rsa'],
    ['a web address', 'https://exemplo.com/HinovaPro/midia/a.png', 'https://exemplo.com/HinovaPro/midia/a.png'],
  ])('%s', (_, stored, drawn) => {
    expect(relocateSyncedMediaPath(stored, HERE)).toBe(drawn);
  });
});
