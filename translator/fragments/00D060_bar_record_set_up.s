; bar record set-up: start height and step unless Z, the size word, and the
; fix-layer bar rows
        org     $00D060
        beq.s   $00D06E                 ; 00D060
        move.w  #$FF24, 32(a4)          ; 00D062
        move.w  #$0014, 88(a4)          ; 00D068
        move.w  #$000C, 96(a4)          ; 00D06E
        bclr    #0, 144(a4)             ; 00D074
        clr.b   48(a4)                  ; 00D07A
        jsr     $6D82.w                 ; 00D07E bar drawer
