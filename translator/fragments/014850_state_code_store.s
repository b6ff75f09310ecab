; shared end: D3 as the state code, return
        org     $014850
        move.b  d3, 301(a4)             ; 014850
        rts                             ; 014854
