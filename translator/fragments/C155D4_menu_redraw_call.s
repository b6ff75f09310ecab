; The menu redrawn: fix layer cleared first.
        org     $C155D4
        bsr.w   $C13A3C                 ; C155D4 fix layer cleared
