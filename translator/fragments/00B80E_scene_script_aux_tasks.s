; Auxiliary task records 1 to 6 started with their handlers.
        org     $00B80E
        moveq   #1, d0                  ; 00B80E
        lea     $00C850(pc), a0         ; 00B810
        bsr.w   $006B08                 ; 00B814
        moveq   #2, d0                  ; 00B818
        lea     $00C890(pc), a0         ; 00B81A
        bsr.w   $006B08                 ; 00B81E
        moveq   #3, d0                  ; 00B822
        lea     $00C96C(pc), a0         ; 00B824
        bsr.w   $006B08                 ; 00B828
        moveq   #4, d0                  ; 00B82C
        lea     $00C9A2(pc), a0         ; 00B82E
        bsr.w   $006B08                 ; 00B832
        moveq   #5, d0                  ; 00B836
        lea     $00C9D6(pc), a0         ; 00B838
        bsr.w   $006B08                 ; 00B83C
        moveq   #6, d0                  ; 00B840
        lea     $00CA0A(pc), a0         ; 00B842
        bsr.w   $006B08                 ; 00B846
