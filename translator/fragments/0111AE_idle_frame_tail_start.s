; idle handler's frame: animation step, then the hit reaction
        org     $0111AC
        rts                             ; 0111AC shared return
        jsr     $004D50.l               ; 0111AE animation step
        bsr.w   $011A54                 ; 0111B4 hit reaction
