; D0.w zero: the animate loop; else a countdown ($02394A) on the animate loop, then the fade of
; $023A7C (byte +209 set, handler $023960) or of $023AC6 (handler $02397E)
        org     $023940
        beq.w   $023686                 ; 023940
        move.l  #$0002394A, (a4)        ; 023944
        subq.w  #1, 210(a4)             ; 02394A
        bpl.w   $023686                 ; 02394E
        tst.b   209(a4)                 ; 023952
        beq.w   $023978                 ; 023956
        move.l  #$00023960, (a4)        ; 02395A
        bsr.w   $023A7C                 ; 023960
