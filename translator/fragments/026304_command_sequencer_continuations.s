; command sequencer continuations: the next direction code or the command
; list check; a level above 1 holds the code for 5 steps (button bit 4 and
; direction bit 0 set, the code into the attribute record), a level of at
; most 1 sets the mode and runs the level gate; the hold running out
; resets the command state
        org     $026304
        bne.s   $026346                 ; 026304
        bsr.w   $0267AC                 ; 026306 command list check
        bmi.w   $025ED2                 ; 02630A nothing to do
        cmpi.b  #1, $6826(a5)           ; 02630E
        bhi.s   $026324                 ; 026314
        move.b  #20, 361(a4)            ; 026316
        clr.b   360(a4)                 ; 02631C
        bra.w   $0260C0                 ; 026320 level gate
        move.w  #5, 354(a4)             ; 026324
        move.b  #1, 360(a4)             ; 02632A
        bsr.w   $02676A                 ; 026330 direction code
        movea.l 422(a4), a0             ; 026334
        move.b  d1, 115(a0)             ; 026338
        bset    #4, 4(a6)               ; 02633C
        bset    #0, (a6)                ; 026342
        bsr.w   $02676A                 ; 026346 direction code
        bset    #0, (a6)                ; 02634A
        subq.w  #1, 354(a4)             ; 02634E
        bpl.w   $025ED2                 ; 026352
        bclr    #6, 372(a4)             ; 026356
        clr.w   356(a4)                 ; 02635C
        clr.b   366(a4)                 ; 026360
        clr.b   371(a4)                 ; 026364
        clr.b   $5AED(a5)               ; 026368
        clr.b   372(a4)                 ; 02636C
        clr.w   360(a4)                 ; 026370
        bra.w   $025ED2                 ; 026374
