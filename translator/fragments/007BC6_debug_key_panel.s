; Debug key panel: status-port edges, then the key repeat of the system key
; bytes $10FD9C/$10FD9D into A5+$620D / A5+$61FD.
        org     $007BC6
        bsr.w   $0087EE                 ; 007BC6
        lea     $620D(a5), a0           ; 007BCA
        lea     $61FD(a5), a1           ; 007BCE
        nop                             ; 007BD2
        move.b  $10FD9C.l, d0           ; 007BD4
        move.b  $10FD9D.l, d1           ; 007BDA
        bsr.w   $00880A                 ; 007BE0 key repeat
        nop                             ; 007BE4
        rts                             ; 007BE6
