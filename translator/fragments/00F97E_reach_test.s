; reach test against the other record: D0 = -1 (cannot be reached) or 0, or
; the distance check from $00F9AC; the words from $00F992 on read as byte ORs
; ($00F992, $00F996, $00F99A) that fall back in step at $00F99E
        org     $00F97E
        movea.l 182(a4), a0             ; 00F97E
        btst    #2, 229(a0)             ; 00F982
        bne.w   $00F9C0                 ; 00F988
        move.b  227(a0), d0             ; 00F98C
        andi.b  #$18, d0                ; 00F990
        bne.w   $00F9BC                 ; 00F994
        btst    #0, 224(a0)             ; 00F998
        beq.w   $00F9C0                 ; 00F99E
        btst    #2, 225(a0)             ; 00F9A2
        bne.w   $00F9BC                 ; 00F9A8
