// The media tab's and browser's own texts and the browser's file filter.
import type { LibraryMediaKind, MediaFileEntry } from '../../model/media';

export type MediaFilter = 'all' | LibraryMediaKind;

/** The files of the folder whose name holds the search (any case) and whose kind the filter takes. */
export function visibleFiles(files: readonly MediaFileEntry[], search: string, filter: MediaFilter): MediaFileEntry[] {
  const wanted = search.trim().toLocaleLowerCase('pt-BR');
  return files.filter((file) => (filter === 'all' || file.type === filter) && file.name.toLocaleLowerCase('pt-BR').includes(wanted));
}

export const deleteFileMessage = (name: string) =>
  `Deseja realmente excluir o arquivo "${name}" da pasta local midia/? Esta ação não poderá ser desfeita.`;

export const emptyFolderText = (relativePath: string) => `Nenhuma mídia encontrada na pasta local midia/${relativePath}${relativePath ? '/' : ''}`;
