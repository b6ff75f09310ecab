; at the hold frame a countdown of 16 to 79 from a random byte and the stored
; variant; then each frame the decision: the pending one-shot action on the
; buttons or when the countdown runs out, else the command test at $03BACC
        org     $03B6CE
        tst.b   124(a4)                 ; 03B6CE hold bit
        bpl.w   $03A81A                 ; 03B6D2 frame tail
        jsr     $002B2C.l               ; 03B6D6 random byte
        andi.w  #$003F, d0              ; 03B6DC
        addi.w  #16, d0                 ; 03B6E0
        move.w  d0, 210(a4)             ; 03B6E4 countdown
        move.w  212(a4), 114(a4)        ; 03B6E8
        jsr     $4D50.l                 ; 03B6EE animation step
        move.l  #$0003B6FA, (a4)        ; 03B6F4
        btst    #1, 209(a4)             ; 03B6FA
        beq.w   $03B73E                 ; 03B700
        tst.b   368(a4)                 ; 03B704
        bpl.w   $03B71E                 ; 03B708
        btst    #4, 420(a4)             ; 03B70C
        bne.w   $03B71E                 ; 03B712
        subq.w  #1, 210(a4)             ; 03B716 countdown
        bmi.w   $03B734                 ; 03B71A
        btst    #2, 5(a6)               ; 03B71E
        beq.w   $03B73E                 ; 03B724
        move.b  121(a3), d0             ; 03B728
        andi.b  #$50, d0                ; 03B72C
        beq.w   $03B73E                 ; 03B730
        ori.b   #1, 209(a4)             ; 03B734 trigger
        bra.w   $03BAF6                 ; 03B73A
        bsr.w   $03BACC                 ; 03B73E command test
