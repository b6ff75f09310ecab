; mask in D0 of the bytes at A0 that equal 2 (D1.w + 1 bytes)
        org     $00161A
        cmpi.b  #2, (a0)+               ; 00161A
        bne.s   $001626                 ; 00161E
        sub.w   d1, d2                  ; 001620
        bset    d2, d0                  ; 001622
        moveq   #1, d2                  ; 001624
        dbf     d1, $00161A             ; 001626
        rts                             ; 00162A
