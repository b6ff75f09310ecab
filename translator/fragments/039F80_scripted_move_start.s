; start of a scripted move: script $03A17E or $03A186 by bit 0 of byte +228
        org     $039F80
        bclr    #5, 224(a4)             ; 039F80
        beq.w   $03A194                 ; 039F86
        jsr     $0001A756.l             ; 039F8A
        move.b  127(a3), 420(a4)        ; 039F90
        move.b  #11, 264(a4)            ; 039F96
        move.b  #38, 239(a4)            ; 039F9C
        move.l  #$0003A17E, 194(a4)     ; 039FA2
        btst    #0, 228(a4)             ; 039FAA
        beq.w   $039FC2                 ; 039FB0
        move.b  #39, 239(a4)            ; 039FB4
        move.l  #$0003A186, 194(a4)     ; 039FBA
        move.b  #$FF, 164(a4)           ; 039FC2
        move.w  #2, 210(a4)             ; 039FC8
        movea.l 194(a4), a0             ; 039FCE
        addq.l  #2, 194(a4)             ; 039FD2
        move.w  (a0), 114(a4)           ; 039FD6
        move.w  #$FFFF, 120(a4)         ; 039FDA
        jsr     $4D50.l                 ; 039FE0
