; menu page: the window cleared, the cursor words cleared, the title text at
; the record's cell, then every frame the cursor step and the page step; select
; held with start pressed moves to the page at $05A8DC
        org     $05AB9E
        bsr.w   $05B68A                 ; 05AB9E window fill
        clr.w   260(a4)                 ; 05ABA2
        clr.w   262(a4)                 ; 05ABA6
        move.w  24(a4), d2              ; 05ABAA
        lsl.w   #5, d2                  ; 05ABAE
        addi.w  #$7002, d2              ; 05ABB0
        add.w   28(a4), d2              ; 05ABB4
        lea     $0783C8.l, a0           ; 05ABB8 title text
        jsr     $641C.w                 ; 05ABBE text writer
        move.l  #$0005ABC8, (a4)        ; 05ABC2
        bsr.w   $05ABEE                 ; 05ABC8 cursor step
        bsr.w   $05ACB8                 ; 05ABCC page step
        btst    #1, $5A70(a5)           ; 05ABD0 select held
        beq.w   $059DCC                 ; 05ABD6
        btst    #0, $5A71(a5)           ; 05ABDA start pressed
        beq.w   $059DCC                 ; 05ABE0
        move.l  #$0005A8DC, (a4)        ; 05ABE4
        bra.w   $059DCC                 ; 05ABEA
