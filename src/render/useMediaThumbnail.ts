// The small picture a card or tile shows for a library file while it is mounted: a picture's
// thumbnail (its own address until the thumbnail is ready), a video's poster frame (null until
// it is drawn, or when the video shows none). A tile that unmounts leaves the queue.
//
// A picture's own address is offered only once the tile has been painted bare: fetching and
// decoding a screenful of full-size pictures inside that first frame made most of the media
// grid's first paint and of its scroll frames.
import { useEffect, useState } from 'react';
import { nextFrame, requestThumbnail } from './mediaThumbnails';

export function useMediaThumbnail(address: string, kind: 'image' | 'video'): string | null {
  const [made, setMade] = useState<{ address: string; thumbnail: string | null } | null>(null);
  const [painted, setPainted] = useState(false);
  useEffect(() => {
    let live = true;
    void nextFrame().then(() => live && setPainted(true));
    return () => void (live = false);
  }, []);
  useEffect(() => {
    let live = true;
    const request = requestThumbnail(address, kind);
    void request.thumbnail.then((thumbnail) => live && setMade({ address, thumbnail }));
    return () => {
      live = false;
      request.cancel();
    };
  }, [address, kind]);
  const thumbnail = made?.address === address ? made.thumbnail : null;
  return thumbnail ?? (kind === 'image' && painted ? address : null);
}
