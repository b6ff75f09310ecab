; launch: object checks; bit 6 of byte +212 set: facing turned, jump start from
; the speed record $037B4A (x speed, vertical speed) with the variants at
; $037B40; then each frame a straight line without gravity until the height
; goes below the ground, where the points award is called
        org     $03C79E
        jsr     $1AF72.l                ; 03C79E object checks
        beq.w   $03A81A                 ; 03C7A4 frame tail
        btst    #6, 212(a4)             ; 03C7A8
        beq.w   $03A81A                 ; 03C7AE frame tail
        eori.b  #1, 49(a4)              ; 03C7B2 facing turned
        move.l  #$00037B40, 194(a4)     ; 03C7B8 variant list
        move.l  #$00037B4A, 198(a4)     ; 03C7C0 speed record
        movea.l 198(a4), a0             ; 03C7C8
        move.l  (a0), 80(a4)            ; 03C7CC x speed
        move.l  4(a0), 88(a4)           ; 03C7D0 vertical speed
        btst    #0, 300(a4)             ; 03C7D6 launch direction
        bne.w   $03C7E4                 ; 03C7DC
        neg.l   80(a4)                  ; 03C7E0
        movea.l 194(a4), a0             ; 03C7E4
        move.w  (a0), 114(a4)           ; 03C7E8 airborne variant
        jsr     $4D50.l                 ; 03C7EC animation step
        move.l  #$0003C7F8, (a4)        ; 03C7F2 flight handler
        move.l  80(a4), d0              ; 03C7F8
        add.l   d0, 24(a4)              ; 03C7FC x += speed
        move.l  88(a4), d0              ; 03C800
        add.l   d0, 32(a4)              ; 03C804 height += vertical speed
        bpl.w   $03A81A                 ; 03C808 frame tail
        jsr     $145B2.l                ; 03C80C points award
