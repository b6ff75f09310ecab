; Screen x of a vertically shrunk object: below $FF00 the coordinate is
; scaled by the shrink word and (255 - shrink byte) / 2 and / 8 added.
        org     $004FD2
        cmpi.w  #$FF00, d1              ; 004FD2
        bcc.s   $004FEA                 ; 004FD6 full size
        mulu.w  d1, d0                  ; 004FD8
        swap    d0                      ; 004FDA
        move.w  #$00FF, d1              ; 004FDC
        sub.b   (a1), d1                ; 004FE0 255 - shrink byte
        lsr.w   #1, d1                  ; 004FE2
