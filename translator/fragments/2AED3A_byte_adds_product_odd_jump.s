; data read as code: indexed byte adds into D6.b between byte reads of (A0), a product of
; D0.w with the word below A0, then a jump to an odd address
        org     $2AED3A
        add.b   (a0,a5.w), d6          ; 2AED3A
        move.b  (a0), d0               ; 2AED3E
        add.b   1(a2,d1.w), d6         ; 2AED40
        move.b  (a0), d0               ; 2AED44
        addq.b  #1, d4                 ; 2AED46
        add.b   -16(a3,a6.w), d6       ; 2AED48
        move.b  (a0), d0               ; 2AED4C
        move.b  (a0), d0               ; 2AED4E
        move.b  (a0), d0               ; 2AED50
        moveq   #48, d0                ; 2AED52
        move.b  (a0), d0               ; 2AED54
        move.b  d1, d4                 ; 2AED56
        addq.b  #1, d3                 ; 2AED58
        add.w   d1, d6                 ; 2AED5A
        mulu.w  -(a0), d0              ; 2AED5C
        .word   $6000,$DD0F            ; 2AED5E bra.w $2ACA6F
