; hit pair: clear the hold byte, take the handler kept at +412 and go on in the
; held-state frame tail
        org     $014CFC
        clr.b   292(a4)                 ; 014CFC
        move.l  412(a4), (a4)           ; 014D00
        bra.w   $014B68                 ; 014D04
