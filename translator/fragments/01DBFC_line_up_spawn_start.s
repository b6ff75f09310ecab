; line-up spawn of the first side block: one object from the list $01DDAA
; when its byte +1 is 9 or 10; then the task allocator with handler $01DCC2
        org     $01DBFC
        cmpi.b  #9, $2844(a5)           ; 01DBFC
        beq.s   $01DC0C                 ; 01DC02
        cmpi.b  #10, $2844(a5)          ; 01DC04
        bne.s   $01DC14                 ; 01DC0A
        lea     $0001DDAA.l, a2         ; 01DC0C
        moveq   #0, d6                  ; 01DC12
        move.w  #$D000, d0              ; 01DC14
        lea     $01DCC2(pc), a0         ; 01DC18
        jsr     $2BB8.w                 ; 01DC1C
