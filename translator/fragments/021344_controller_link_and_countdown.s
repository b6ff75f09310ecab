; the controller links the new record in A1 as its child, then waits for
; its count byte +209 to reach 8 and counts 60 frames; when the count runs
; out bit 6 of the side flags is set and the state $02137E ends the stage
        org     $021344
        move.l  a4, 132(a1)             ; 021344 child's parent
        move.l  a1, 136(a4)             ; 021348
        move.l  #$00021352, (a4)        ; 02134C
        cmpi.b  #8, 209(a4)             ; 021352
        beq.s   $02135C                 ; 021358
        rts                             ; 02135A
        move.w  #60, 210(a4)            ; 02135C
        move.l  #$00021368, (a4)        ; 021362
        subq.w  #1, 210(a4)             ; 021368
        bmi.s   $021370                 ; 02136C
        rts                             ; 02136E
        ori.b   #$40, $283B(a5)         ; 021370
        move.l  #$0002137E, (a4)        ; 021376
        rts                             ; 02137C
