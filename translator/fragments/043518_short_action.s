; short action: the buttons from the record at A3, request $032A, the action's
; codes, one animation until its held frame, then back to idle
        org     $043518
        move.b  121(a3), 420(a4)        ; 043518
        move.w  #$032A, d0              ; 04351E
        jsr     $6AA8.w                 ; 043522
        move.w  #$0557, 436(a4)         ; 043526
        move.w  #16, 438(a4)            ; 04352C
        move.b  #1, 442(a4)             ; 043532
        move.w  #$032A, 444(a4)         ; 043538
        move.b  #9, 440(a4)             ; 04353E
        move.b  #5, 264(a4)             ; 043544
        move.b  #26, 239(a4)            ; 04354A
        jsr     $012CB0.l               ; 043550
        move.w  #194, 246(a4)           ; 043556
        move.w  #128, 210(a4)           ; 04355C
        move.w  210(a4), 114(a4)        ; 043562
        move.w  #$FFFF, 120(a4)         ; 043568
        jsr     $004D50.l               ; 04356E
        move.l  #$0004357A, (a4)        ; 043574
        tst.b   124(a4)                 ; 04357A
        bpl.w   $043424                 ; 04357E
        jmp     $01ADE2.l               ; 043582
