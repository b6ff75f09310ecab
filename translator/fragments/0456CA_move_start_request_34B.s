; move start after the state check of $01AB70: Z set goes back to the idle state at $01AF1C,
; code 1 takes the move at $0449A8 with the buttons of byte 127; otherwise request $034B,
; the move's values (second set with bit 0 of byte 228, other variants without button bit 4),
; the attribute lookup, the first animation and the frame-event state at $0457AE
        org     $0456CA
        jsr     $01AB70.l               ; 0456CA
        bne.s   $0456D8                 ; 0456D0
        jmp     $01AF1C.l               ; 0456D2
        cmpi.w  #1, d0                  ; 0456D8
        beq.w   $048F2C                 ; 0456DC
        jsr     $01A756.l               ; 0456E0
        move.b  127(a3), 420(a4)        ; 0456E6
        move.w  #$034B, d0              ; 0456EC
        jsr     $6AA8.w                 ; 0456F0
        move.b  #2, 442(a4)             ; 0456F4
        move.w  #$034B, 444(a4)         ; 0456FA
        move.w  #$05AE, 446(a4)         ; 045700
        move.b  #3, 440(a4)             ; 045706
        move.b  #1, 265(a4)             ; 04570C
        move.b  #$0B, 264(a4)           ; 045712
        move.b  #$26, 239(a4)           ; 045718
        move.w  #$0062, 246(a4)         ; 04571E
        move.w  #$00A3, 216(a4)         ; 045724
        move.w  #$00A4, 194(a4)         ; 04572A
        move.l  #$00018000, 80(a4)      ; 045730
        btst    #0, 228(a4)             ; 045738
        beq.w   $04575C                 ; 04573E
        move.b  #$2A, 239(a4)           ; 045742
        move.w  #$00A5, 216(a4)         ; 045748
        move.w  #$00A6, 194(a4)         ; 04574E
        move.l  #$00020000, 80(a4)      ; 045754
        move.w  #$009E, 210(a4)         ; 04575C
        move.w  #$00A0, 212(a4)         ; 045762
        move.w  #$00A1, 214(a4)         ; 045768
        move.w  #$003C, 196(a4)         ; 04576E
        btst    #4, 420(a4)             ; 045774
        bne.w   $045790                 ; 04577A
        move.w  #$009F, 210(a4)         ; 04577E
        move.w  #$00A2, 214(a4)         ; 045784
        move.w  #$0078, 196(a4)         ; 04578A
        jsr     $012CB0.l               ; 045790
        move.w  210(a4), 114(a4)        ; 045796
        move.w  #$FFFF, 120(a4)         ; 04579C
        jsr     $4D50.l                 ; 0457A2
        move.l  #$000457AE, (a4)        ; 0457A8
        tst.b   125(a4)                 ; 0457AE
        bpl.w   $04580E                 ; 0457B2
        andi.b  #$7F, 125(a4)           ; 0457B6
        move.w  #$05AE, d0              ; 0457BC
        jsr     $6AA8.w                 ; 0457C0
