// "ADICIONAR" in the centre panel's footer for a media item: picks pictures and videos, several
// at once, and appends them to the item once every upload has ended.
import { useRef } from 'react';
import { Button } from '../../lib/ui/Button';
import type { ItemId } from '../../model/records';
import { useLive, useLiveActions } from '../control/useLive';

export function AddMediaButton({ itemId }: { itemId: ItemId }) {
  const input = useRef<HTMLInputElement>(null);
  const uploading = useLive((s) => s.uploadingMedia);
  const { addMediaFiles } = useLiveActions();
  return (
    <>
      <input
        ref={input}
        type="file"
        accept="image/*,video/*"
        multiple
        hidden
        data-testid="add-media-input"
        onChange={(event) => {
          const files = Array.from(event.currentTarget.files ?? []);
          event.currentTarget.value = '';
          void addMediaFiles(itemId, files);
        }}
      />
      <Button variant="primary" icon="add_photo_alternate" disabled={uploading} onClick={() => input.current?.click()}>
        {uploading ? 'ENVIANDO...' : 'ADICIONAR'}
      </Button>
    </>
  );
}
