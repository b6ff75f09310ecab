; data read as code: an illegal opcode and a line-A opcode that backward branches reach
; after the slice test, a ladder of branches on the flags to odd addresses, then a branch
; to the records at $2E5C30
        org     $2E5ABC
        .word   $4AFC                  ; 2E5ABC illegal
        filler  36                     ; 2E5ABE
        subq.b  #2, d3                 ; 2E5AE2
        move.b  d1, d4                 ; 2E5AE4
        ori.b   #$D4, d2               ; 2E5AE6
        move.b  d1, d4                 ; 2E5AEA
        .word   $A000                  ; 2E5AEC line A
        filler  108                    ; 2E5AEE
        .word   $6500,$FF4F            ; 2E5B5A bcs.w $2E5AAB
        .word   $6900,$FF6F            ; 2E5B5E bvs.w $2E5ACF
        .word   $6700,$FFA1            ; 2E5B62 beq.w $2E5B05
        .word   $6B00,$FFED            ; 2E5B66 bmi.w $2E5B55
        .word   $6D00,$FFF9            ; 2E5B6A blt.w $2E5B65
        .word   $6200,$0005            ; 2E5B6E bhi.w $2E5B75
        .word   $6600,$0027            ; 2E5B72 bne.w $2E5B9B
        .word   $6A00,$0081            ; 2E5B76 bpl.w $2E5BF9
        .word   $6C00,$0099            ; 2E5B7A bge.w $2E5C15
        .word   $6E00,$00A3            ; 2E5B7E bgt.w $2E5C23
        bmi.w   $2E5ABC                ; 2E5B82
        beq.w   $2E5AE2                ; 2E5B86
        bra.w   $2E5C30                ; 2E5B8A
