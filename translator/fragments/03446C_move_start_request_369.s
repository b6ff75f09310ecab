; move start with request $0369: the move's words and speeds (the strong set), the weaker set
; without button bit 4, then obj_var_b and the attribute lookup (continued at $034518)
        org     $03446C
        jsr     $01A756.l               ; 03446C
        move.b  127(a3), 420(a4)        ; 034472
        move.w  #$0369, d0              ; 034478
        jsr     $6AA8.w                 ; 03447C
        move.w  #$036C, 436(a4)         ; 034480
        move.w  #24, 438(a4)            ; 034486
        move.b  #2, 442(a4)             ; 03448C
        move.w  #$0369, 444(a4)         ; 034492
        move.w  #$036C, 446(a4)         ; 034498
        move.b  #1, 440(a4)             ; 03449E its immediate and offset read as ORI.B #$B8,D1 from $0344A0
        move.b  #6, 264(a4)             ; 0344A4
        move.b  #36, 239(a4)            ; 0344AA
        move.w  #96, 246(a4)            ; 0344B0
        move.w  #154, 210(a4)           ; 0344B6
        move.w  #157, 214(a4)           ; 0344BC
        move.l  #$00070000, 80(a4)      ; 0344C2
        move.w  #1, 88(a4)              ; 0344CA whole part of the height speed
        move.l  #$00003800, 92(a4)      ; 0344D0 from $0344D6 its offset word and the BTST read as ORI.W #$082C,(A4)+ and ORI.B #$A4,D4
        btst    #4, 420(a4)             ; 0344D8
        bne.w   $03450C                 ; 0344DE
        move.b  #8, 264(a4)             ; 0344E2
        move.b  #37, 239(a4)            ; 0344E8
        move.w  #155, 210(a4)           ; 0344EE
        move.w  #158, 214(a4)           ; 0344F4
        move.l  #$00090000, 80(a4)      ; 0344FA
        move.l  #$00020000, 88(a4)      ; 034502
        nop                             ; 03450A
        move.w  #$009C, 212(a4)         ; 03450C
        jsr     $12CB0.l                ; 034512
