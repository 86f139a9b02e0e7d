import { expect, it } from 'vitest';
import { mediaObjectName } from './mediaUpload';

it.each([
  ['foto.JPG', 'id.JPG'],
  ['../../x.p/ng?a=1', 'id.pnga1'],
  ['sem-extensao', 'id'],
])('media object name for %s', (name, expected) => expect(mediaObjectName(name, () => 'id')).toBe(expected));
