; auxiliary tasks 2 to 4, then the scene handler: five frames, then request
; $10, or the button wait with request $0E after request $2E
        org     $062002
        jsr     $6B08.w                 ; 062002 aux task 2
        moveq   #3, d0                  ; 062006
        lea     $0622B6(pc), a0         ; 062008
        jsr     $6B08.w                 ; 06200C aux task 3
        moveq   #4, d0                  ; 062010
        lea     $0622A4(pc), a0         ; 062012
        jsr     $6B08.w                 ; 062016 aux task 4
        move.l  #$00062032, (a4)        ; 06201A
        move.w  #0, 210(a4)             ; 062020
        move.w  #$0040, 212(a4)         ; 062026
        move.w  #5, $D6(a4)             ; 06202C
        subq.w  #1, $D6(a4)             ; 062032
        bmi.s   $06203A                 ; 062036
        rts                             ; 062038
        cmpi.w  #$002E, $5934(a5)       ; 06203A
        beq.s   $06205A                 ; 062040
        move.w  #$0010, d0              ; 062042
        jsr     $6AA8.w                 ; 062046 request $10
        filler  16                      ; 06204A
        move.l  #$00062060, (a4)        ; 06205A
        move.b  $5A7D(a5), d0           ; 062060
        andi.w  #$0078, d0              ; 062064
        bne.s   $06206C                 ; 062068
        rts                             ; 06206A
        move.w  #$000E, d0              ; 06206C
        jsr     $6AA8.w                 ; 062070 request $0E
