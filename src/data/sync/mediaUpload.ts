// Media files the operator sends to the backend's "media" bucket, under the user's own folder,
// answered by their public address. The object gets a random name: only the extension of the
// file's name is kept, and only its letters and digits, so a crafted name can reach neither
// another folder of the bucket nor the address's query.
import { randomUuid } from '../ids';
import type { SyncBackend } from './syncBackend';

export const NOT_SIGNED_IN = 'Usuário não autenticado no aplicativo';
const EXTENSION_LIMIT = 10;

export function mediaObjectName(fileName: string, uuid: () => string = randomUuid): string {
  const dot = fileName.lastIndexOf('.');
  const extension = dot >= 0 ? fileName.slice(dot + 1).replace(/[^A-Za-z0-9]/g, '').slice(0, EXTENSION_LIMIT) : '';
  return extension ? `${uuid()}.${extension}` : uuid();
}

/** The file's public address; rejects without a signed-in user or when the backend refuses it. */
export async function uploadMedia(backend: SyncBackend | null, file: Blob & { name: string }): Promise<string> {
  const userId = backend ? await backend.liveUserId() : null;
  if (!backend || !userId) throw new Error(NOT_SIGNED_IN);
  const answer = await backend.upload(`${userId}/${mediaObjectName(file.name)}`, file);
  if (answer.error || !answer.data) throw new Error(answer.error?.message ?? 'Falha no envio');
  return answer.data;
}
