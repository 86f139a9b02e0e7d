// The in-memory files stand in for the host in the portable file's tests, so they must answer
// the way the host does where those tests lean on it: links, folders, sizes and removal.
import { describe, expect, it } from 'vitest';
import { FileTooLargeError } from '../lib/fileAccess';
import { memoryFiles } from './memoryFiles';

function stick() {
  const files = memoryFiles({ '/m/Culto.hinv': '{"a":"ç"}', '/m/Culto_midia/foto.jpg': 'jpg', '/fora/segredo.txt': 'segredo' });
  files.links['/m/Culto_midia/atalho'] = '/fora';
  files.links['/m/arquivo'] = '/fora/segredo.txt';
  return files;
}

describe('in-memory files', () => {
  it('lists and describes a link as a link, and reads through it as the host does', async () => {
    const files = stick();
    expect(await files.readDir('/m')).toEqual([
      { name: 'Culto.hinv', kind: 'file' },
      { name: 'Culto_midia', kind: 'directory' },
      { name: 'arquivo', kind: 'symlink' },
    ]);
    expect(await files.stat('/m/Culto_midia/atalho')).toMatchObject({ kind: 'symlink', size: 0 });
    expect(await files.stat('/m/Culto.hinv')).toMatchObject({ kind: 'file', size: 10 });  // bytes, not characters
    expect(await files.stat('/m/nada')).toBeNull();
    expect(await files.readTextFile('/m/arquivo')).toBe('segredo');
  });

  it('refuses a file over maxBytes with its size, and reads one at the limit', async () => {
    const files = stick();
    const refused = await files.readTextFile('/m/Culto.hinv', { maxBytes: 9 }).catch((error) => error);
    expect(refused).toBeInstanceOf(FileTooLargeError);
    expect(refused.size).toBe(10);
    await expect(files.readTextFile('/m/Culto.hinv', { maxBytes: 10 })).resolves.toBe('{"a":"ç"}');
  });

  it('removes a link but never its target, refuses a folder with entries, and takes nothing as done', async () => {
    const files = stick();
    await files.remove('/m/Culto_midia/atalho');
    await files.remove('/m/arquivo');
    await files.remove('/m/nada');
    expect(files.files['/fora/segredo.txt']).toBe('segredo');
    expect(await files.exists('/m/arquivo')).toBe(false);
    await expect(files.remove('/m/Culto_midia')).rejects.toThrow('não está vazia');
    await files.remove('/m/Culto_midia/foto.jpg');
    expect(await files.readDir('/m/Culto_midia')).toEqual([]);
    await files.remove('/m/Culto_midia');
    expect((await files.readDir('/m')).map((entry) => entry.name)).toEqual(['Culto.hinv']);
  });
});
