; the throw test; with bit 6 of byte +212 the fighter turns and leaps with
; the speeds of $037B4A and the variants of $037B40
        org     $0379EC
        jsr     $1AF72.l                ; 0379EC
        bne.w   $0371EA                 ; 0379F2 frame tail
        btst    #6, 212(a4)             ; 0379F6
        beq.w   $0371EA                 ; 0379FC frame tail
        eori.b  #1, 49(a4)              ; 037A00 turn
        move.l  #$00037B40, 194(a4)     ; 037A06 variant list
        move.l  #$00037B4A, 198(a4)     ; 037A0E speed pair
        movea.l 198(a4), a0             ; 037A16
        move.l  (a0), 80(a4)            ; 037A1A x speed
        move.l  4(a0), 88(a4)           ; 037A1E height speed
        btst    #0, 300(a4)             ; 037A24
        bne.w   $037A32                 ; 037A2A
        neg.l   80(a4)                  ; 037A2E
        movea.l 194(a4), a0             ; 037A32
        move.w  (a0), 114(a4)           ; 037A36
        jsr     $4D50.l                 ; 037A3A animation step
