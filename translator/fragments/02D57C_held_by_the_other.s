; held by the other object: the parameter record of $0022A166, facing, byte
; +300 toggled; each frame in step with the other; on release the score
; transfer, the facing turned and the jump set-up at $02BF18
        org     $02D57C
        jsr     $01A960.l               ; 02D57C
        lea     $0022A166.l, a0         ; 02D582
        move.w  #$0020, d0              ; 02D588
        jsr     $01A980.l               ; 02D58C
        jsr     $01166A.l               ; 02D592
        eori.b  #1, 300(a4)             ; 02D598
        move.w  #$FFFF, 210(a4)         ; 02D59E
        move.l  #$0002D5AA, (a4)        ; 02D5A4
        jsr     $01A99C.l               ; 02D5AA
        beq.s   $02D5B8                 ; 02D5B0
        jmp     $01AE2C.l               ; 02D5B2
        jsr     $01AF72.l               ; 02D5B8
        beq.w   $02BB38                 ; 02D5BE frame tail
        btst    #6, 212(a4)             ; 02D5C2
        beq.w   $02BB38                 ; 02D5C8 frame tail
        jsr     $0145B2.l               ; 02D5CC score transfer
        jsr     $014856.l               ; 02D5D2
