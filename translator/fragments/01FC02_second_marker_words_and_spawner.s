; End of the side set-up: the second marker's +212 and screen x, then the
; per-side spawner pass.
        org     $01FC02
        move.w  #$012F, 212(a1)         ; 01FC02
        move.w  #$017B, 36(a1)          ; 01FC08
        jsr     $023FBC.l               ; 01FC0E per-side spawner
