; action choice by the mode in D0.w: 0 keeps the current choice, 1 applies the
; one in byte +211 unless it is the last applied, any other value applies it
        org     $00F7A2
        tst.w   d0                      ; 00F7A2
        beq.w   $00F7CE                 ; 00F7A4 keep the choice
        cmpi.w  #1, d0                  ; 00F7A8
        bne.w   $00F7BC                 ; 00F7AC apply it
