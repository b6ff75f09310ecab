; memory-card record address: $802000 + 506 x D0.w
        org     $013280
        mulu.w  #506, d0                ; 013280
        addi.l  #$802000, d0            ; 013284
        movea.l d0, a2                  ; 01328A
        rts                             ; 01328C
