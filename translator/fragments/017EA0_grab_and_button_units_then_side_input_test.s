; second grab unit, the three-button unit and two plain units; then the test of side input byte 8
        org     $017EA0
        bne.w   $017AA0                 ; 017EA0 hit test passed: success
        ori.b   #$08, 6(a6)             ; 017EA4
        btst    #2, 6(a6)               ; 017EAA
        beq.w   $017EF0                 ; 017EB0
        move.b  129(a3), d0             ; 017EB4
        andi.b  #$40, d0                ; 017EB8
        beq.w   $017EF0                 ; 017EBC
        movea.l 182(a4), a0             ; 017EC0
        btst    #1, 224(a0)             ; 017EC4
        bne.w   $017EF0                 ; 017ECA
        move.l  #$0001742A, 408(a4)     ; 017ECE
        lea     $0001A536.l, a0         ; 017ED6
        bsr.w   $017796                 ; 017EDC
        move.b  #2, $670D(a5)           ; 017EE0
        jsr     $3676.l                 ; 017EE6
        bne.w   $017AA0                 ; 017EEC hit test passed: success
        ori.b   #$80, 5(a6)             ; 017EF0
        btst    #6, 5(a6)               ; 017EF6
        beq.w   $017F34                 ; 017EFC
        move.b  125(a3), d0             ; 017F00
        move.l  #$0002BDDC, 408(a4)     ; 017F04
        btst    #4, d0                  ; 017F0C
        bne.w   $017AA0                 ; 017F10
        move.l  #$0002C03E, 408(a4)     ; 017F14
        btst    #5, d0                  ; 017F1C
        bne.w   $017AA0                 ; 017F20
        move.l  #$0002C196, 408(a4)     ; 017F24
        btst    #6, d0                  ; 017F2C
        bne.w   $017AA0                 ; 017F30
        ori.b   #$08, 5(a6)             ; 017F34
        btst    #2, 5(a6)               ; 017F3A
        beq.w   $017F5C                 ; 017F40
        move.b  121(a3), d0             ; 017F44
        andi.b  #$50, d0                ; 017F48
        beq.w   $017F5C                 ; 017F4C
        move.l  #$0002BBF4, 408(a4)     ; 017F50
        bra.w   $017AA0                 ; 017F58
        ori.b   #$20, 5(a6)             ; 017F5C
        btst    #4, 5(a6)               ; 017F62
        beq.w   $017F84                 ; 017F68
        move.b  123(a3), d0             ; 017F6C
        andi.b  #$A0, d0                ; 017F70
        beq.w   $017F84                 ; 017F74
        move.l  #$0002BD0C, 408(a4)     ; 017F78
        bra.w   $017AA0                 ; 017F80
        bsr.w   $017908                 ; 017F84
