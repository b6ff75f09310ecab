; VRAM update list flush loop: one block (address word, count word n, n data
; words) per pass, entered by a computed jump so that exactly n words go to the
; VRAM data port; the block count byte is at A5+$38B1
        org     $009BE4
        movea.l #$3C0000, a1            ; 009BE4
        move.w  (a0)+, (a1)+            ; 009BEA
        moveq   #32, d0                 ; 009BEC
        sub.w   (a0)+, d0               ; 009BEE
        add.w   d0, d0                  ; 009BF0
        jmp     $009BF6(pc,d0.w)        ; 009BF2
        move.w  (a0)+, (a1)             ; 009BF6
        move.w  (a0)+, (a1)             ; 009BF8
        move.w  (a0)+, (a1)             ; 009BFA
        move.w  (a0)+, (a1)             ; 009BFC
        move.w  (a0)+, (a1)             ; 009BFE
        move.w  (a0)+, (a1)             ; 009C00
        move.w  (a0)+, (a1)             ; 009C02
        move.w  (a0)+, (a1)             ; 009C04
        move.w  (a0)+, (a1)             ; 009C06
        move.w  (a0)+, (a1)             ; 009C08
        move.w  (a0)+, (a1)             ; 009C0A
        move.w  (a0)+, (a1)             ; 009C0C
        move.w  (a0)+, (a1)             ; 009C0E
        move.w  (a0)+, (a1)             ; 009C10
        move.w  (a0)+, (a1)             ; 009C12
        move.w  (a0)+, (a1)             ; 009C14
        move.w  (a0)+, (a1)             ; 009C16
        move.w  (a0)+, (a1)             ; 009C18
        move.w  (a0)+, (a1)             ; 009C1A
        move.w  (a0)+, (a1)             ; 009C1C
        move.w  (a0)+, (a1)             ; 009C1E
        move.w  (a0)+, (a1)             ; 009C20
        move.w  (a0)+, (a1)             ; 009C22
        move.w  (a0)+, (a1)             ; 009C24
        move.w  (a0)+, (a1)             ; 009C26
        move.w  (a0)+, (a1)             ; 009C28
        move.w  (a0)+, (a1)             ; 009C2A
        move.w  (a0)+, (a1)             ; 009C2C
        move.w  (a0)+, (a1)             ; 009C2E
        move.w  (a0)+, (a1)             ; 009C30
        move.w  (a0)+, (a1)             ; 009C32
        move.w  (a0)+, (a1)             ; 009C34
        subq.b  #1, $38B1(a5)           ; 009C36
        bne.w   $009BE4                 ; 009C3A
        rts                             ; 009C3E
