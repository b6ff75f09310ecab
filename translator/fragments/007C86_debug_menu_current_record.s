; Current debug menu record (48 bytes each from A5+$616C) and its routine
; address.
        org     $007C86
        lea     $616C(a5), a4           ; 007C86
        moveq   #0, d0                  ; 007C8A
        move.b  $616B(a5), d0           ; 007C8C current index
        mulu    #48, d0                 ; 007C90
        adda.w  d0, a4                  ; 007C94
        movea.l 12(a4), a3              ; 007C96
        rts                             ; 007C9A
